#pragma once
// The start on a desktop that is named but does not answer: one line for the player
// rather than Qt's page about platform plugins.
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace app {

// What Qt says while it connects to the display is held back. Where it cannot connect
// (a DISPLAY left from a closed session, a WAYLAND_DISPLAY with no compositor), Qt would
// print its lines about platform plugins and abort; the player reads one line instead and
// the program exits with 1, as with no display at all. Once connected, what Qt said is
// passed on as it would have been.
class DisplayConnection {
public:
    // The line names the program and what named the display.
    explicit DisplayConnection(std::string failure) {
        Held& h = held();
        h.failure = std::move(failure);
        h.previous = qInstallMessageHandler(&DisplayConnection::hold);
    }
    ~DisplayConnection() { connected(); }
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    void connected() {
        Held& h = held();
        if (!h.holding) return;
        h.holding = false;
        qInstallMessageHandler(h.previous);
        for (const Message& m : h.messages) {
            const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
            if (h.previous)
                h.previous(m.type, context, m.text);
            else
                std::fprintf(stderr, "%s\n", qPrintable(m.text));
        }
        h.messages.clear();
    }

private:
    struct Message {
        QtMsgType type;
        std::string category;
        QString text;
    };
    // A message handler is a plain function: what it holds lives here, for the start only.
    struct Held {
        std::string failure;
        QtMessageHandler previous = nullptr;
        std::vector<Message> messages;
        bool holding = true;
    };
    static Held& held() {
        static Held h;
        return h;
    }
    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", held().failure.c_str());
            std::fflush(stderr);
            // Nothing of the program has started: there is nothing to close or save.
            std::_Exit(1);
        }
        held().messages.push_back({type, context.category ? context.category : "", text});
    }
};

// The line a start that reached no display prints, by what named the display.
inline std::string noAnswerLine(const char* program, const char* qpaPlatform, const char* x11Display,
                                const char* waylandDisplay) {
    auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
    std::string line = std::string(program) + ": needs a graphical desktop, and ";
    if (set(qpaPlatform)) return line + "could not start on QT_QPA_PLATFORM=" + qpaPlatform + ".";
    if (set(x11Display)) return line + "the X server of DISPLAY=" + x11Display + " does not answer.";
    return line + "no Wayland compositor answers at WAYLAND_DISPLAY=" + (waylandDisplay ? waylandDisplay : "") +
           " (and DISPLAY is not set).";
}

}  // namespace app
