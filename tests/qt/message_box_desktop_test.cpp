// The game's message boxes look the same on every desktop: under GNOME's settings, with
// the GTK 3 platform theme, under KDE's and under none, a question and a warning show the
// same icons, the same buttons in the same order ("Ja" before "Nei") and the same pixels.
// A desktop's theme is taken when Qt starts and needs a display, so each desktop runs in a
// process of its own on an X server of the test's own (Xvfb).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/qt/qt_services.h"
#include "support/fake_services.h"
#include "support/qt_app.h"
#include "support/run_self.h"

using namespace testing_support;

namespace {

constexpr const char* ChildVariable = "PLENTA_MESSAGE_BOX_CHILD";

QByteArray digest(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int y = 0; y < argb.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(argb.constScanLine(y)), argb.width() * 4));
    return hash.result().toHex().left(12);
}

// Once the box with this text is open: its buttons from left to right, its icon and its
// whole picture, as one line; then its default button is pressed.
void describeAndAnswer(std::string& seen, const QString& text) {
    auto* poll = new QTimer;
    auto* shownFor = new QElapsedTimer;
    QObject::connect(poll, &QTimer::timeout, [&seen, text, poll, shownFor] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->text() != text || !box->isVisible()) return;
        // The X server gives the box the keyboard a moment after it shows, and only then
        // does its default button draw its focus: every desktop's picture is taken focused.
        if (!shownFor->isValid()) shownFor->start();
        if (!box->isActiveWindow() && !shownFor->hasExpired(3000)) return;
        delete shownFor;
        poll->stop();
        poll->deleteLater();
        QApplication::processEvents();
        QList<QAbstractButton*> buttons = box->buttons();
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        std::ostringstream out;
        out << "buttons";
        for (QAbstractButton* b : buttons) out << " " << b->text().toStdString() << (b->icon().isNull() ? "" : "+icon");
        const auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        const QPixmap pixmap = icon ? icon->pixmap() : QPixmap();
        out << "; icon " << pixmap.width() << "x" << pixmap.height() << " " << digest(pixmap.toImage()).toStdString();
        const QImage whole = box->grab().toImage();
        out << "; box " << whole.width() << "x" << whole.height() << " " << digest(whole).toStdString();
        seen = out.str();
        box->defaultButton()->click();
    });
    poll->start(5);
}

// Runs inside a process that the test below starts on one desktop: prints what it saw.
void showBoxes() {
    qtApplication();
    testing_support::RecordingSound sound;
    platform::qt::QtServices services(sound);
    services.setButtonTexts("OK", "Ja", "Nei");
    std::string question, warning;
    describeAndAnswer(question, "Nullstille listene?");
    EXPECT_EQ(services.messageBox(
                  {"Nullstille listene?", platform::MsgButtons::YesNo, platform::MsgIcon::Question, 2, "Liste"}),
              platform::MsgResult::No);
    describeAndAnswer(warning, "Datoen kan ikke leses.");
    services.messageBox(
        {"Datoen kan ikke leses.", platform::MsgButtons::OK, platform::MsgIcon::Exclamation, 1, "SPILLET"});
    std::printf("question: %s\nwarning: %s\n", question.c_str(), warning.c_str());
}

// An X server of the test's own on a free display, ended with the test.
class Xvfb {
public:
    Xvfb() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // It writes the display's number once it accepts clients.
        pollfd ready{fds[0], POLLIN, 0};
        std::string number;
        char c;
        while (pid_ > 0 && poll(&ready, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~Xvfb() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    // Empty when the server did not start.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace

TEST(MessageBoxOnEveryDesktop, ShowsTheSameIconsButtonsAndPixelsAsWithoutATheme) {
    if (std::getenv(ChildVariable)) return showBoxes();
    const Xvfb server;
    ASSERT_FALSE(server.display().empty()) << "no X server: the test needs Xvfb (Debian package xvfb)";
    struct Desktop {
        const char* name;
        std::string environment;
    };
    std::vector<Desktop> desktops = {{"no desktop", ""},
                                     {"GNOME", "XDG_CURRENT_DESKTOP=GNOME"},
                                     {"KDE", "XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true"}};
    const QString gtk = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platformthemes/libqgtk3.so";
    if (QFileInfo::exists(gtk)) desktops.push_back({"GTK 3 theme", "QT_QPA_PLATFORMTHEME=gtk3"});

    std::map<std::string, std::string> seen;
    for (const Desktop& d : desktops) {
        // Only the desktop's own settings differ; GTK's libraries keep what they allocate
        // to the end, which is no leak of ours.
        const ChildRun run = runSelf(
            "-u XDG_CURRENT_DESKTOP -u QT_QPA_PLATFORMTHEME -u DESKTOP_SESSION "
            "-u KDE_FULL_SESSION -u QT_STYLE_OVERRIDE " +
                std::string(ChildVariable) + "=1 ASAN_OPTIONS=detect_leaks=0 DISPLAY=" + server.display() +
                " QT_QPA_PLATFORM=xcb " + d.environment,
            "MessageBoxOnEveryDesktop.*");
        ASSERT_TRUE(run.passed()) << d.name << ":\n" << run.output;
        for (const char* kind : {"question: ", "warning: "}) {
            const std::size_t at = run.output.find(kind);
            ASSERT_NE(at, std::string::npos) << d.name << ":\n" << run.output;
            const std::string line = run.output.substr(at, run.output.find('\n', at) - at);
            if (!seen.count(kind)) seen[kind] = line;
            EXPECT_EQ(line, seen[kind]) << d.name << " against no desktop";
        }
    }
    EXPECT_NE(seen["question: "].find("buttons Ja Nei; icon 32x32"), std::string::npos) << seen["question: "];
    EXPECT_NE(seen["warning: "].find("buttons OK; icon 32x32"), std::string::npos) << seen["warning: "];
}
