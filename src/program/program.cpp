#include "program/program.h"

#include "forms/hitliste.h"
#include "forms/splash.h"
#include "forms/start.h"
#include "forms/vexlo.h"
#include "texts/file_reason_texts.h"
#include "texts/program_texts.h"

namespace program {

Program::Program(platform::Services& services, texts::Edition edition)
    : platform::Application(services), edition_(edition) {
    applicationTitle = ApplicationTitle;
}

Program::~Program() {
    // Windows refer to each other while they go; take them down in a fixed order.
    splash_.reset();
    hitListe_.reset();
    vexlo_.reset();
    start_.reset();
}

forms::VexloForm& Program::VEXLO() { return use(vexlo_, *this, edition_); }
forms::StartForm& Program::Start() { return use(start_, *this, edition_); }
forms::HitListeForm& Program::HitListe() { return use(hitListe_, *this, edition_); }
forms::SplashForm& Program::frmSplash() { return use(splash_, *this, edition_); }

void Program::run() {
    dispatch([this] { Start().show(); });
}

// The error in the player's language: what went wrong in plain words, its number, and
// the technical detail that helps whoever looks into it.
std::string Program::runtimeErrorText(const platform::RuntimeError& e) const {
    const auto& t = texts::programTexts(edition_);
    std::string detail = texts::reasonOf(edition_, e);
    const char* words = texts::runtimeErrorDescription(edition_, e.number());
    std::string text = t.errorLead;
    text += words ? words : detail;
    text += t.errorNumber + std::to_string(e.number()) + ")";
    if (words && !detail.empty()) text += "\n" + detail;
    return text + t.errorTail;
}

}  // namespace program

// The windows know the application they live in; the program is that application.
namespace forms {
program::Program& VexloForm::program() const { return static_cast<program::Program&>(app()); }
program::Program& StartForm::program() const { return static_cast<program::Program&>(app()); }
program::Program& HitListeForm::program() const { return static_cast<program::Program&>(app()); }
program::Program& SplashForm::program() const { return static_cast<program::Program&>(app()); }
}  // namespace forms
