#include <array>

#include "forms/pictures.h"
#include "forms/vexlo.h"
#include "platform/timings.h"
#include "texts/dice_texts.h"
#include "texts/vexlo_texts.h"

namespace forms {

namespace {

using platform::Alignment;
using platform::Color;
using platform::MousePointer;
namespace colors = platform::colors;

// Row tops from the top of the sheet; each row's box sits 30 twips above its button.
constexpr std::array<int, 20> RowTops{450,  720,  990,  1260, 1530, 1800, 2610, 2880, 3150, 3420,
                                      3690, 3960, 4230, 4500, 4770, 5040, 5310, 5580, 5850, 6120};
constexpr int RowBoxRise = 30;

// Design rows of the participants list, top to bottom; the new game moves them.
constexpr std::array<int, 4> ParticipantTops{5550, 5820, 6090, 6360};

// The dice in two rows of three, on the turn panel's place.
struct DiePlace {
    int left, top;
};
// clang-format off
constexpr std::array<DiePlace, 6> DicePlaces{{{3450, 4320}, {4260, 4320}, {5070, 4320},
                                              {3450, 4980}, {4260, 4980}, {5070, 4980}}};
// clang-format on

// The holders of the face pictures, to the right of the client area.
constexpr std::array<int, 6> PictureLefts{6216, 6696, 7140, 7596, 8040, 8496};
constexpr int FacePicturesTop = 60;
constexpr int HeldFacePicturesTop = 516;
constexpr int PictureHolderSize = 384;

platform::Font fontOfSize(double size) {
    platform::Font f;
    f.size = size;
    return f;
}

// The sheet's and the participants' boxes only show numbers and names: the player reads
// them but cannot type into them, and they blend into the window.
void displayBox(platform::TextBox& box, int left, int top, int width, int height, Color text, Alignment align,
                const char* tip = "") {
    box.move(left, top, width, height);
    box.setReadOnly(true);
    box.setBorder(false);
    box.setAlignment(align);
    box.setBackColor(colors::ButtonFace);
    box.setForeColor(text);
    box.setMousePointer(MousePointer::Arrow);
    box.setToolTipText(tip);
}

// The captions under the sums: yellow on the window's own face.
void sumLabel(platform::Label& label, int left, int top, int width, int height, const char* caption, const char* tip) {
    label.move(left, top, width, height);
    label.setCaption(caption);
    label.setToolTipText(tip);
    label.setAlignment(Alignment::Center);
    label.setBackColor(colors::ButtonFace);
    label.setForeColor(colors::Yellow);
}

}  // namespace

void VexloForm::layout() {
    const texts::VexloTexts& t = texts::vexloTexts(edition());

    setCaption(texts::WindowCaption);
    setClientSize(5928, 6924);
    setBorderStyle(platform::BorderStyle::Sizable);
    setStartUpPosition(platform::StartUpPosition::Manual);
    setPosition(120, 348);
    setFont(platform::Font{});
    setBackColor(colors::ButtonFace);
    setIcon(platform::makePicture(programIcon()));

    layoutSheet(t);
    layoutTurn(t);
    layoutParticipants(t);
    layoutDice();
    // The logo's rectangle was measured on a screen of larger pixels than ours: the
    // picture is scaled into it, so it leaves the greeting beneath it uncovered.
    Image1.move(3396, 600, 1812, 1128);
    Image1.setStretch(true);
    Image1.setPicture(platform::makePicture(logoPicture()));

    layoutToolbar();
}

// The score sheet and its sums.
void VexloForm::layoutSheet(const texts::VexloTexts& t) {
    // The score sheet: each row's button covers its label, which shows through, as plain
    // text, once the row is scored and its button hidden.
    auto buttons = rowButtons();
    auto labels = rowLabels();
    auto boxes = rowScoreBoxes();
    for (std::size_t i = 0; i < 20; ++i) {
        const int top = RowTops[i];
        platform::CommandButton& button = *buttons[i];
        button.move(240, top, 1395, 255);
        button.setCaption(t.rowCaptions[i]);
        button.setToolTipText(t.rowTips[i]);
        button.setTabStop(false);

        platform::Label& label = *labels[i];
        label.move(240, top, 1395, 255);
        label.setCaption(t.rowCaptions[i]);
        label.setToolTipText(t.rowTips[i]);
        label.setAlignment(Alignment::Center);
        label.setTransparent(true);
        label.setForeColor(colors::WindowText);

        const bool upper = i < 6;
        displayBox(*boxes[i], 1920, top - RowBoxRise, 495, 285, colors::Yellow, Alignment::Center,
                   upper ? t.rowTips[i] : "");
    }
    Label25.setForeColor(colors::Yellow);
    Text22.setForeColor(colors::ButtonText);

    // The sums. The upper sum and the grand total are stores that the running sums in
    // front of them hide.
    displayBox(Text7, 1920, 2040, 495, 285, colors::Orange, Alignment::Center);
    displayBox(SumOver, 1920, 2040, 495, 285, colors::ButtonText, Alignment::Center, t.upperSumTip);
    displayBox(Text8, 1920, 2310, 495, 285, colors::ButtonText, Alignment::Center, t.bonusTip);
    displayBox(Text30, 2370, 2085, 405, 285, colors::Yellow, Alignment::Center);
    Text30.setFlat(true);
    displayBox(Text23, 1920, 6360, 495, 285, colors::Yellow, Alignment::Center);
    displayBox(Text29, 1920, 6360, 495, 285, colors::ButtonText, Alignment::Center, t.totalTip);
    sumLabel(Label2, 240, 2100, 1395, 315, texts::SumCaption, t.upperSumTip);
    sumLabel(Label3, 240, 2340, 1395, 255, texts::BonusCaption, t.bonusTip);
    sumLabel(Label4, 270, 6360, 1365, 315, t.totalCaption, t.totalTip);
    Label4.setFont(fontOfSize(12));
}

// What runs a turn: the buttons, the rolls in hand and their meter, the roll clock.
void VexloForm::layoutTurn(const texts::VexloTexts& t) {
    // "Kast", "Angre" and the hand-over panel.
    Command21.move(3390, 2850, 2205, 765);
    Command21.setCaption(t.rollCaption);
    Command21.setToolTipText(t.rollTip);
    Command21.setFont(fontOfSize(18));
    Command21.setMousePointer(MousePointer::Cross);
    Command22.move(3390, 3690, 2205, 525);
    Command22.setCaption(t.undoCaption);
    Command22.setToolTipText(t.undoTip);
    Picture1.move(3330, 4260, 2385, 1365);
    Picture1.setBorder(false);
    Picture1.setFlat(true);
    Picture1.setBackColor(colors::ButtonFace);
    Command25.move(60, 30, 2205, 525);
    Command25.setCaption(t.doneCaption);
    Command25.setToolTipText(t.doneTip);

    Gauge1.move(t.rollsMeterLeft, 270, 510, 6555);
    Gauge1.setOrientation(platform::Orientation::Vertical);
    Gauge1.setRange(0, 23);
    Gauge1.setToolTipText(texts::diceTexts(edition()).meterTip);
    Gauge1.setTabStop(false);

    Text97.move(3330, 2400, 375, 375);
    Text97.setVisible(false);
    Text97.setReadOnly(true);
    Text97.setFlat(true);
    Text97.setBorder(false);
    Text97.setForeColor(colors::Red);
    Text97.setAlignment(Alignment::Right);
    Text97.setFont(fontOfSize(12));
    en.move(9015, 780, 405, 405);
    en.setVisible(false);
    en.setFlat(true);
    Timer1.setInterval(platform::timing::RollTickMs);
    Timer1.setEnabled(false);
}

void VexloForm::layoutParticipants(const texts::VexloTexts& t) {
    // The participants, hidden until a game with several players lays them out.
    const auto names = participantNames();
    const auto totals = participantTotals();
    for (std::size_t i = 0; i < 4; ++i) {
        displayBox(*names[i], 3390, ParticipantTops[i], 1695, 285, colors::ButtonText, Alignment::Left,
                   t.participantsTip);
        names[i]->setVisible(false);
        displayBox(*totals[i], 5100, ParticipantTops[i], 495, 285, colors::ButtonText, Alignment::Center,
                   t.participantsTip);
        totals[i]->setVisible(false);
    }
    displayBox(Spiller, 3390, 6090, 2475, 315, colors::ButtonText, Alignment::Left, t.currentPlayerTip);
    Spiller.setFlat(true);
    Spiller.setFont(fontOfSize(12));
    Spiller.setTabStop(false);
    IstedenforSSPanel2.move(3390, 5760, 2475, 345);
    IstedenforSSPanel2.setCaption(t.greeting);
    IstedenforSSPanel2.setFont(fontOfSize(12));
}

// The six dice and the hidden pictures they are told by.
void VexloForm::layoutDice() {
    // The dice have no faces until the setup dialog gives them their first ones.
    auto dieImages = dice();
    for (std::size_t k = 0; k < 6; ++k) {
        dieImages[k]->move(DicePlaces[k].left, DicePlaces[k].top, 480, 480);
        dieImages[k]->setMousePointer(MousePointer::ArrowQuestion);
    }

    // Each face and held face is a picture object of its own: a die's state is which of
    // them it shows.
    for (int f = 1; f <= 6; ++f) {
        const int left = PictureLefts[std::size_t(f - 1)];
        platform::Image& face = facePicture(f);
        face.move(left, FacePicturesTop, PictureHolderSize, PictureHolderSize);
        face.setVisible(false);
        face.setPicture(platform::makePicture(forms::facePicture(f)));
        platform::Image& held = heldFacePicture(f);
        held.move(left, HeldFacePicturesTop, PictureHolderSize, PictureHolderSize);
        held.setVisible(false);
        held.setPicture(platform::makePicture(forms::heldFacePicture(f)));
    }
    loadRollFrames();
}

}  // namespace forms
