/*
 * Loads libxlsxwriter at run time with dlopen and fills XlsxWriterLibrary with its function
 * pointers, looked up by their C names. xlsxWriterLibrary loads the library once and hands every
 * caller the same table.
 */
#include "core/spreadsheet/xlsxwriter_library.h"

#include "core/errors.h"

#include <dlfcn.h>
#include <optional>

namespace vexlow {
namespace {

constexpr const char* kLibraryName = "libxlsxwriter.so.4";

// Every symbol is required: a missing one throws with its name, so a table that load returns never
// holds a null pointer.
template <typename Function> void bind(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function)
        throw InvalidArgumentError(
            QStringLiteral("The spreadsheet library lacks %1.").arg(QLatin1String(name)));
}

XlsxWriterLibrary load() {
    // RTLD_NOW resolves all of the library's symbols at load time, so an unusable library fails
    // here rather than partway through writing a workbook. RTLD_LOCAL keeps its symbols out of the
    // global namespace of objects loaded later.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
    if (!library)
        throw InvalidArgumentError(QStringLiteral("The spreadsheet library cannot be loaded: %1")
                                       .arg(QString::fromLocal8Bit(dlerror())));
    XlsxWriterLibrary functions{};
    bind(library, functions.workbookNew, "workbook_new");
    bind(library, functions.workbookNewOpt, "workbook_new_opt");
    bind(library, functions.addWorksheet, "workbook_add_worksheet");
    bind(library, functions.addFormat, "workbook_add_format");
    bind(library, functions.close, "workbook_close");
    bind(library, functions.setBold, "format_set_bold");
    bind(library, functions.setNumberFormat, "format_set_num_format");
    bind(library, functions.writeString, "worksheet_write_string");
    bind(library, functions.writeNumber, "worksheet_write_number");
    bind(library, functions.writeBoolean, "worksheet_write_boolean");
    bind(library, functions.writeDatetime, "worksheet_write_datetime");
    bind(library, functions.setColumn, "worksheet_set_column");
    bind(library, functions.freezePanes, "worksheet_freeze_panes");
    bind(library, functions.errorText, "lxw_strerror");
    return functions; // the library stays loaded for the process's life
}

} // namespace

const XlsxWriterLibrary& xlsxWriterLibrary() {
    // A function-local static is initialised once, even when several threads call at the same
    // time. If load throws, the next call tries to load again.
    static const XlsxWriterLibrary library = load();
    return library;
}

} // namespace vexlow
