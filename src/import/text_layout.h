#pragma once
#include "import/question_types.h"
#include "import/source_file.h"

// Question documents as they are copied out of Word: type headings ("一、A1型题",
// "【单选题】", "B1型题", "A3/A4型题（共用题干）"), numbered stems ("1." "1、" "1．"),
// options ("A." "A、" "A．" "(A)"), "答案：" and "解析：" lines, a case text before the
// sub-questions of a case and a shared option list before the items of a matching group.
// A line "章节：单元/章/节" names the chapter of the questions after it.
namespace TextLayout {
// Throws ImportError naming the file when it holds no recognisable question.
SourceFile parse(const QString& text, const QString& path, const QuestionTypes::Catalog& types);
// Reads and decodes a .txt file (UTF-8 or GB18030) and parses it.
SourceFile read(const QString& path, const QuestionTypes::Catalog& types);
}
