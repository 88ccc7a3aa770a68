/*
 * Sets up the high-score window's look, in twips: the window's size and place, the two headings,
 * ten rows of both lists with their hidden markers, the date and clock boxes, the buttons and the
 * hidden sound setting. The captions come from the edition's texts, and the clock timer is started
 * here.
 */
#include "forms/hitliste.h"
#include "platform/timings.h"
#include "texts/hitliste_texts.h"

namespace forms {

namespace {

// Rows start 600 twips down, each 300 below the last, while a box is 315 high, so neighbouring
// boxes overlap by 15 twips; row 10's top is 600 + 300 × 9 = 3300.
constexpr int RowTop = 600;
constexpr int RowPitch = 300;
constexpr int BoxHeight = 315;
constexpr int MarkerSize = 285;

// A list cell: black on white, written by the game only.
void listBox(platform::TextBox& box, int left, int top, int width) {
    box.move(left, top, width, BoxHeight);
    box.setForeColor(platform::colors::Black);
    box.setBackColor(platform::colors::White);
    box.setEnabled(false);
}

void marker(platform::Label& label, const char* caption, int left, int top) {
    label.move(left, top, MarkerSize, MarkerSize);
    label.setCaption(caption);
    label.setFont({"MS Sans Serif", 12, true});
    label.setForeColor(platform::colors::Yellow);
    label.setAlignment(platform::Alignment::Center);
    label.setVisible(false);
}

void heading(platform::Label& label, const char* caption, int left, int width) {
    label.move(left, 60, width, 465);
    label.setCaption(caption);
    label.setFont({"MS Sans Serif", 13.8, true});
}

// Read-only, flat boxes on the window's own colour, out of the tab order.
void infoBox(platform::TextBox& box, int top, int width) {
    box.move(2850, top, width, 345);
    box.setReadOnly(true);
    box.setFlat(true);
    box.setBackColor(platform::colors::ButtonFace);
    box.setTabStop(false);
}

}  // namespace

void HitListeForm::layout() {
    const auto& t = texts::hitListeTexts(edition());
    setCaption(t.caption);
    setBorderStyle(platform::BorderStyle::ToolWindow);
    setShowInTaskbar(false);
    setClientSize(6516, 4428);
    setStartUpPosition(platform::StartUpPosition::Manual);
    setPosition(1932, 1152);
    setFont(textFont());
    setBackColor(platform::colors::ButtonFace);

    heading(Label22, t.todayHeading, 300, 2145);
    heading(Label1, t.allTimeHeading, 2850, 2205);

    auto allTime = allTimeMarkers();
    auto today = todayMarkers();
    // Each row places, left to right, today's name, sum and marker, then the all-time name, date,
    // sum and marker; markers start hidden.
    for (std::size_t r = 0; r < 10; ++r) {
        int top = RowTop + RowPitch * int(r);
        listBox(*dagensNavn()[r], 300, top, 1575);
        listBox(*dagensSum()[r], 1920, top, 465);
        marker(*today[r], t.marker, 2430, top);
        listBox(*navn()[r], 2850, top, 1575);
        listBox(*tid()[r], 4410, top, AllTimeDateWidth);
        listBox(*sum()[r], 5640, top, 465);
        marker(*allTime[r], t.marker, 6150, top);
    }

    // Both info boxes sit at left 2850 under the all-time list; their widths are the class
    // constants that the date and clock text rooms are measured from.
    infoBox(Datoen, 3750, ListDateWidth);
    infoBox(Klokke, 4020, ClockWidth);
    Klokke.setText(t.clockDesign);

    Command1.move(300, 3840, 1575, 375);
    Command1.setCaption(t.close);
    Command1.setTabIndex(0);
    Command2.move(4560, 3840, 1575, 375);
    Command2.setCaption(t.reset);
    Command2.setTabIndex(1);

    Lyd.move(3840, 3900, 945, 315);
    Lyd.setVisible(false);

    MMControl1.move(1800, 3540, 810, 330);
    MMControl2.move(2850, 4140, 810, 330);
    MMControl3.move(2820, 3510, 810, 315);

    Timer1.setInterval(platform::timing::ClockTickMs);
    Timer1.setEnabled(true);
}

}  // namespace forms
