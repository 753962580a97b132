#pragma once

// After a grading: whether its wrong questions go into the wrong-question bank. One
// question, the same after a chapter self-test and after a mock exam.
namespace WrongQuestionOffer {
// True when the candidate answers 是.
bool accepted();
}
