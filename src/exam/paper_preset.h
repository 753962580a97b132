#pragma once
#include <array>

// The real exam's paper, from kaivora.ini, section [paper]: how many questions, the share
// of each question type in percent and the minutes. A missing or unreadable key keeps its
// default: 100 questions in 90 minutes, A1 50 %, A2 20 %, A3/A4 10 %, B1 15 %, X 5 %.
struct PaperPreset {
    int questions = 100;
    int minutes = 90;
    int a1 = 50;
    int a2 = 20;
    int a3a4 = 10;
    int b1 = 15;
    int x = 5;

    static PaperPreset load();
    // The questions of each paper part: single choice (A1 and A2), multiple choice (X),
    // case (A3/A4), matching (B1); they add up to questions.
    std::array<int, 4> questionsPerPart() const;
};
