#include "platform/page_guard.h"
#include "platform/practice_state.h"

PageGuard::PageGuard(PracticeState& state)
    : state_(state)
    , refused_(state.pageBusy())
{
    if (refused_)
        return;
    state_.page = PageMode::Building;
}

PageGuard::~PageGuard()
{
    if (refused_)
        return;
    state_.page = PageMode::Ready;
}
