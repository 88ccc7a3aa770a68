#pragma once
// The start on a desktop that is named but does not answer, and on a home whose cache
// cannot be written: one line for the player, or none, rather than the libraries' pages.
#include <stdlib.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// Whether a folder can be written, or made where it is missing: the nearest folder of its
// path that is there can be written.
inline bool canWriteOrMake(std::filesystem::path folder) {
    std::error_code error;
    while (!folder.empty() && !std::filesystem::exists(folder, error)) {
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// Fontconfig keeps a cache of the fonts it finds under the user's cache folder, and prints
// an error for each set of fonts it cannot cache there (two dozen lines on a read-only
// home). Where that folder cannot be written, its cache goes to a folder of the program's
// own in the temporary folder, for this run: the fonts are found all the same.
class FontCache {
public:
    FontCache() {
        const QByteArray cache = qgetenv("XDG_CACHE_HOME"), home = qgetenv("HOME");
        std::filesystem::path folder;
        if (!cache.isEmpty())
            folder = cache.constData();
        else if (!home.isEmpty())
            folder = std::filesystem::path(home.constData()) / ".cache";
        if (folder.empty() || canWriteOrMake(folder / "fontconfig")) return;
        std::string pattern = (std::filesystem::temp_directory_path() / "plenta-fonts-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return;
        own_ = pattern;
        qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(own_.string()));
    }
    ~FontCache() {
        std::error_code ignored;
        if (!own_.empty()) std::filesystem::remove_all(own_, ignored);
    }
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

private:
    std::filesystem::path own_;
};

}  // namespace app
