#include "forms/splash.h"

namespace forms {

void SplashForm::layout() {}

}  // namespace forms
