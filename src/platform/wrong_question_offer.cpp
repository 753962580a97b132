#include "platform/wrong_question_offer.h"
#include "platform/dialogs.h"

namespace WrongQuestionOffer {
bool accepted()
{
    return Dialogs::instance().ask(QStringLiteral("您是否把这次的错题放到错题题库中？"), QStringLiteral("提示"), Dialogs::Buttons::YesNo)
        == Dialogs::Answer::Yes;
}
}
