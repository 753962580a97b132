#pragma once

class QCoreApplication;

// The toolkit's own texts (message box buttons, file dialogs, the page's context
// menu) in Chinese, from Qt's translations installed with the system.
namespace ToolkitLanguage {
// Returns false when the system has no Chinese translation of the toolkit; the
// toolkit then speaks English.
bool install(QCoreApplication& app);
}
