#pragma once

class QCoreApplication;

// The toolkit's own texts (message box buttons, file dialogs, the page's context
// menu) in Chinese, from Qt's translations installed with the system.
namespace ToolkitLanguage {
// Before the application object exists: the program's locale is Chinese (dates, sizes
// and the file types of the file dialogs), whatever the system's is.
void chooseChinese();
// Returns false when the system has no Chinese translation of the toolkit; the
// toolkit then speaks English.
bool install(QCoreApplication& app);
}
