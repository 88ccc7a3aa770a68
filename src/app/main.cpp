// Starts one edition of the game: the platform shows the setup dialog first, and the
// program ends when its last window goes.
#include <QApplication>

#include "platform/qt/qt_services.h"
#include "platform/qt/qt_view.h"
#include "program/program.h"

#if defined(PLENTA_EDITION_en)
constexpr texts::Edition kEdition = texts::Edition::English;
#else
constexpr texts::Edition kEdition = texts::Edition::Norwegian;
#endif

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(kEdition == texts::Edition::English ? "PlentaVexloE" : "PlentaVexlo");
    QApplication::setApplicationVersion(game::build::VersionText);

    platqt::QtServices services;
    if (kEdition == texts::Edition::English)
        services.setButtonTexts("OK", "Yes", "No");
    else
        services.setButtonTexts("OK", "Ja", "Nei");

    game::Program program(services, kEdition);
    platqt::install(program);
    program.run();
    return qapp.exec();
}
