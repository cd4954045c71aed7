// A client dataset's content as bytes: what a result is stored as in a blob column
// or a file and loaded from again. The structure (names, types, sizes, the fields'
// display and rule properties) and the current values of every record travel; the
// change log does not (the loaded records are unchanged ones).
#pragma once

#include <string>
#include <string_view>

namespace vel {

class TClientDataSet;

// The open dataset's records in the order they were loaded or added (every record
// of the answer is read first); a closed dataset gives an empty text.
std::string SaveDataPacket(const TClientDataSet& ds);
// Closes the dataset and opens it on the bytes. Bytes cut short, changed or of
// another format raise EDatabaseError and leave the dataset closed.
void LoadDataPacket(TClientDataSet& ds, std::string_view bytes);

}  // namespace vel
