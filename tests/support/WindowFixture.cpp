// The main-window fixture of the tests: see WindowFixture.h.
#include "support/WindowFixture.h"

WindowFixture::WindowFixture(bool openNow) {
    delete Global::VektranoIfOpen();
    if (openNow) {
        open();
    }
}

WindowFixture::~WindowFixture() {
    delete Global::VektranoIfOpen();
}

Vektrano& WindowFixture::open() {
    window_ = &Global::Vektrano();
    return *window_;
}
