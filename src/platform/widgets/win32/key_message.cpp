// TKeyMessageScope: a mark per thread, since each thread has its own focus and message loop.
#include "platform/widgets/win32/key_message.h"

namespace {

thread_local bool keyMessageInHand = false;

} // namespace

TKeyMessageScope::TKeyMessageScope(UINT message)
    : outer_(keyMessageInHand) {
    keyMessageInHand = message >= WM_KEYFIRST && message <= WM_KEYLAST;
}

TKeyMessageScope::~TKeyMessageScope() {
    keyMessageInHand = outer_;
}

bool KeyMessageInHand() {
    return keyMessageInHand;
}
