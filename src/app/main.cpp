// Starts one edition of the game: the platform shows the setup dialog first, and the
// program ends when its last window goes.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/desktop_start.h"
#include "app/display.h"
#include "app/font_cache.h"
#include "app/text_rooms.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_view.h"
#include "platform/sound/desktop_sound.h"
#include "program/program.h"
#include "texts/message_box_texts.h"

#if defined(PLENTA_EDITION_en)
constexpr texts::Edition kEdition = texts::Edition::English;
#else
constexpr texts::Edition kEdition = texts::Edition::Norwegian;
#endif

int main(int argc, char** argv) {
    const char* name = kEdition == texts::Edition::English ? "PlentaVexloE" : "PlentaVexlo";
    // Said as the player set the display, before the game chooses X for Qt.
    const std::string noAnswer =
        app::noAnswerLine(name, std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    const app::Display display =
        app::chooseDisplay(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    switch (display) {
    case app::Display::None:
        // Qt's own message would be a page about platform plugins.
        std::fprintf(stderr,
                     "%s: needs a graphical desktop, and found none (neither DISPLAY nor WAYLAND_DISPLAY is set).\n",
                     name);
        return 1;
    case app::Display::X11: qputenv("QT_QPA_PLATFORM", "xcb"); break;
    case app::Display::AsConfigured: break;
    }

    const app::FontCache fontCache;
    app::DisplayConnection connection(noAnswer);
    QApplication qapp(argc, argv);
    connection.connected();
    QApplication::setApplicationName(name);
    QApplication::setApplicationVersion(program::build::VersionText);

    platform::qt::QtServices services(platform::sound::programOutput(name));
    const texts::MessageBoxTexts& captions = texts::messageBoxTexts(kEdition);
    services.setButtonTexts(captions.ok, captions.yes, captions.no);

    services.setTextRooms(app::listWindowTextRooms());

    program::Program program(services, kEdition);
    platform::qt::install(program);
    program.run();
    return qapp.exec();
}
