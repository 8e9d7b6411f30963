#pragma once

#include <xlsxwriter.h>

namespace vexlow {

// libxlsxwriter's functions, from the library loaded apart. It writes its zip through the system's
// minizip, while QuaZip, which reads workbooks, exports minizip's function names from its own changed
// copy; linked together, one of the two would call the other's functions and crash. So libxlsxwriter is
// loaded with its own dependencies bound first (RTLD_DEEPBIND), never linked.
struct XlsxWriterLibrary {
    decltype(&::workbook_new) workbookNew;
    decltype(&::workbook_new_opt) workbookNewOpt;
    decltype(&::workbook_add_worksheet) addWorksheet;
    decltype(&::workbook_add_format) addFormat;
    decltype(&::workbook_close) close;
    decltype(&::format_set_bold) setBold;
    decltype(&::format_set_num_format) setNumberFormat;
    decltype(&::worksheet_write_string) writeString;
    decltype(&::worksheet_write_number) writeNumber;
    decltype(&::worksheet_write_boolean) writeBoolean;
    decltype(&::worksheet_write_datetime) writeDatetime;
    decltype(&::worksheet_set_column) setColumn;
    decltype(&::worksheet_freeze_panes) freezePanes;
    decltype(&::lxw_strerror) errorText;
};

// The library's functions, loaded on first use; InvalidArgumentError when it cannot be loaded.
const XlsxWriterLibrary& xlsxWriterLibrary();

} // namespace vexlow
