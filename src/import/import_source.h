#pragma once
#include "import/question_types.h"
#include "import/source_file.h"
#include <atomic>

// Reads the questions of a file by its kind: .xlsx, .ods and .csv as sheets, .txt in
// the question-document layout. Throws ImportError naming the file (and row) when it
// cannot be read, ImportCancelled when cancel is set meanwhile.
namespace ImportSource {
SourceFile read(const QString& path, const QuestionTypes::Catalog& types, const std::atomic_bool* cancel = nullptr);
// The file dialog's filter for the files that can be imported.
QString filter();
}
