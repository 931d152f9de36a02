#pragma once

#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as RFC 4180 has them: records ended by CRLF,
// fields quoted when they hold a comma, a double quote or a line break,
// a double quote inside a quoted field written twice.
namespace zentavo::cli {

std::string CsvField(std::string_view field);
// The fields joined by commas, with the CRLF that ends a record.
std::string CsvRecord(const std::vector<std::string>& fields);

struct CsvRow {
  int line = 0;  // the line on which the record starts, 1 for the first
  std::vector<std::string> fields;
  std::string fault;  // why the record cannot be read; empty when it can
};

// Splits text into records. A bare LF ends a record too, as editors often
// write one, and the last record may lack its line end. A record that
// breaks the quoting rules is returned with its fault and reading goes on
// at the next line; a quoted field left open ends the text. Fields hold
// printable ASCII and tabs only: any other byte (a NUL, a control
// character, UTF-8 beyond ASCII) is a fault of its record.
std::vector<CsvRow> ParseCsv(std::string_view text);

}  // namespace zentavo::cli
