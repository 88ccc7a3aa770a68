#pragma once
// The splash window, which serves as the about window too.
#include "platform/form.h"
#include "texts/edition.h"

namespace program {
class Program;
}

namespace forms {

class SplashForm : public platform::Form {
public:
    SplashForm(platform::Application& app, texts::Edition edition);
    ~SplashForm() override;

    // The running game, for the handlers; defined with the program, which owns the windows.
    program::Program& program() const;
    texts::Edition edition() const { return edition_; }

    platform::Frame Frame1{*this, "Frame1"};
    platform::Image imgLogo{*this, "imgLogo", &Frame1};
    platform::Label lblCompanyProduct{*this, "lblCompanyProduct", &Frame1};
    platform::Label lblProductName{*this, "lblProductName", &Frame1};
    platform::Label lblPlatform{*this, "lblPlatform", &Frame1};
    platform::Label lblVersion{*this, "lblVersion", &Frame1};

    void Form_Load() override;
    void Form_Click() override;
    void Form_KeyPress(int& keyAscii) override;
    void Frame1_Click();
    void imgLogo_Click();
    void lblCompanyProduct_Click();
    void lblProductName_Click();
    void lblPlatform_Click();
    void lblVersion_Click();

private:
    void layout();
    void wire();

    texts::Edition edition_;
};

}  // namespace forms
