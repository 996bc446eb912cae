// The main-window fixture of the tests: see WindowFixture.h.
#include "support/WindowFixture.h"

#include "table/TaskFolder.h"

WindowFixture::WindowFixture(bool openNow) {
    delete Global::VektranoIfOpen();
    // As at start-up, the dialogs begin at the task folder.
    TaskFolder::Forget();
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
