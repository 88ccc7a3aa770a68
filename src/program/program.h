#pragma once
// The running game: the platform's application with the game's four windows, each
// created at its first use, and the edition whose texts the windows show.
#include <memory>

#include "platform/application.h"
#include "program/version.h"
#include "texts/edition.h"

namespace forms {
class VexloForm;
class StartForm;
class HitListeForm;
class SplashForm;
}  // namespace forms

namespace highscores {
struct KnownFile;
}

namespace program {

// The program's title and version, from the build.
inline constexpr const char* ApplicationTitle = program::build::ApplicationTitle;
struct Version {
    int major = program::build::VersionMajor, minor = program::build::VersionMinor,
        build = program::build::VersionBuild, revision = program::build::VersionRevision;
};
inline constexpr Version ProgramVersion{};

class Program : public platform::Application {
public:
    Program(platform::Services& services, texts::Edition edition);
    ~Program() override;

    texts::Edition edition() const { return edition_; }

    // Each access creates the window at its first use and runs its load inside the access.
    forms::VexloForm& VEXLO();
    forms::StartForm& Start();
    forms::HitListeForm& HitListe();
    forms::SplashForm& frmSplash();

    // Whether a window exists now, without creating it.
    bool vexloExists() const { return vexlo_ != nullptr; }
    bool startExists() const { return start_ != nullptr; }
    bool hitListeExists() const { return hitListe_ != nullptr; }
    bool splashExists() const { return splash_ != nullptr; }

    // Program start: the setup dialog, shown as the only window.
    void run();

    // What the high-score code keeps of its file from the load to the saves; made and used
    // there only.
    std::shared_ptr<highscores::KnownFile> highScoreFile;

protected:
    std::string runtimeErrorText(const platform::RuntimeError& e) const override;

private:
    texts::Edition edition_;
    std::unique_ptr<forms::VexloForm> vexlo_;
    std::unique_ptr<forms::StartForm> start_;
    std::unique_ptr<forms::HitListeForm> hitListe_;
    std::unique_ptr<forms::SplashForm> splash_;
};

}  // namespace program
