// The stored PDF row that every printed document keeps (prescription, sheet,
// certificate, guide): who made it, when, and the file itself.
#pragma once

#include <string>

namespace vel {

class TDataSet;

// Fills the row in insert or edit with the session's user (the system user "0"
// is stored as -107), the current time and the PDF's bytes, and posts it; the
// caller saves it.
void PostaPdfArmazenado(TDataSet& pdf, const std::string& bytes);

}  // namespace vel
