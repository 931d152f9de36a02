#include "history/csv_format.h"

#include <cstdio>
#include <utility>

namespace zentavo {

namespace {

// Printable ASCII and the tab: every byte that a field of draws can hold.
bool IsTextByte(char c) { return c == '\t' || (c >= 0x20 && c <= 0x7e); }

// Reads the records of a text one character at a time.
class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {}

  std::vector<CsvRow> ReadAll() {
    std::vector<CsvRow> rows;
    while (pos_ < text_.size()) {
      rows.push_back(ReadRecord());
      if (rows.back().fault == kOpenQuote) break;
    }
    return rows;
  }

 private:
  static constexpr const char* kOpenQuote = "a quoted field is not closed";

  bool AtRecordEnd() const {
    return pos_ >= text_.size() || text_[pos_] == '\n' ||
           (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n');
  }

  void SkipRecordEnd() {
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    NewLine();
  }

  void NewLine() {
    ++line_;
    line_start_ = pos_;
  }

  // The fault of the byte just read, which is not text.
  std::string ByteFault() const {
    char what[96];
    std::snprintf(what, sizeof what, "byte 0x%02x at column %zu is not text (",
                  static_cast<unsigned>(static_cast<unsigned char>(text_[pos_ - 1])),
                  pos_ - line_start_);
    const std::string why = text_[pos_ - 1] == '\0' ? "a NUL" : "not printable ASCII";
    return what + why + "); a CSV file of draws holds only dates, names and numbers";
  }

  // Drops the rest of a faulty record's line.
  void SkipLine() {
    while (!AtRecordEnd()) ++pos_;
    SkipRecordEnd();
  }

  CsvRow ReadRecord() {
    CsvRow row;
    row.line = line_;
    while (true) {
      std::string field;
      const bool quoted = pos_ < text_.size() && text_[pos_] == '"';
      const std::string fault = quoted ? ReadQuoted(&field) : ReadPlain(&field);
      if (!fault.empty()) {
        row.fault = fault;
        row.fields.clear();
        if (fault != kOpenQuote) SkipLine();
        return row;
      }
      row.fields.push_back(std::move(field));
      if (AtRecordEnd()) {
        SkipRecordEnd();
        return row;
      }
      ++pos_;  // the comma
    }
  }

  std::string ReadPlain(std::string* field) {
    while (!AtRecordEnd() && text_[pos_] != ',') {
      const char c = text_[pos_++];
      if (c == '"') return "a double quote inside a field that is not quoted";
      if (c == '\r') return "a carriage return outside quotes";
      if (!IsTextByte(c)) return ByteFault();
      *field += c;
    }
    return "";
  }

  std::string ReadQuoted(std::string* field) {
    ++pos_;  // the opening quote
    while (true) {
      if (pos_ >= text_.size()) return kOpenQuote;
      const char c = text_[pos_++];
      if (c == '\n') NewLine();
      if (!IsTextByte(c) && c != '\n' && c != '\r') return ByteFault();
      if (c != '"') {
        *field += c;
      } else if (pos_ < text_.size() && text_[pos_] == '"') {
        *field += '"';
        ++pos_;
      } else {
        break;
      }
    }
    if (!AtRecordEnd() && text_[pos_] != ',') return "text after the closing quote of a field";
    return "";
  }

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
  size_t line_start_ = 0;
};

}  // namespace

std::string CsvField(std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
  std::string quoted = "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string CsvRecord(const std::vector<std::string>& fields) {
  std::string record;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) record += ',';
    record += CsvField(fields[i]);
  }
  return record + "\r\n";
}

std::vector<CsvRow> ParseCsv(std::string_view text) { return CsvReader(text).ReadAll(); }

}  // namespace zentavo
