// TUniClientDataSet: the class of the session's generic read datasets
// (cdsGet_Data, cdsGet_Foto). OpenSetDataTo runs the dataset's query and hands the
// result to a form's own client dataset.
#pragma once

#include <span>
#include <string>
#include <utility>

#include "platform/db/clientdataset.h"

namespace vel {

class TUniClientDataSet : public TClientDataSet {
 public:
  using TClientDataSet::TClientDataSet;
  // Reopens this dataset with its command text and parameters, moves the result
  // (structure, field properties, records) into Destino and closes this one. A
  // destination bound to one of the session's generic providers keeps its provider
  // name; any other becomes a detached copy. A destination with PacketRecords gets
  // the first packet and reads the rest of the answer as it is read. The whole copy is tried once more on
  // an error; a second error reaches the caller.
  void OpenSetDataTo(TClientDataSet& Destino);
  // The same for Sql with its parameters; this dataset is closed again however the
  // query ends.
  void OpenSetDataTo(const std::string& Sql, std::span<const std::pair<std::string, Variant>> Parametros,
                     TClientDataSet& Destino);
};

}  // namespace vel
