/*
 * Hands one dataset's query result to another: the source is reopened, its packet is moved into
 * the destination, and the source is closed. The overload that takes Sql sets the command text and
 * parameters first, then goes through the same copy.
 */
#include "data/u_uniclientdataset.h"

#include <array>

#include "platform/core/errors.h"

namespace vel {

namespace {
constexpr std::array<std::string_view, 7> kGenericProviders = {"dspGet_Data", "dspGet_Values", "dspGet_Foto", "dspAux",
                                                               "dspAux2",     "dspLogo",       "dspGet_Log"};
}

void TUniClientDataSet::OpenSetDataTo(TClientDataSet& Destino) {
  auto copy = [&](bool detach) {
    Close();
    // A destination that reads its answer as it is read (PacketRecords) gets the
    // first packet and the open rest of the answer.
    struct Packets {
      // Puts the borrowed PacketRecords back on every exit, also when the fetch throws.
      TClientDataSet& c;
      int keep;
      ~Packets() { c.PacketRecords = keep; }
    } packets{*this, PacketRecords};
    PacketRecords = Destino.PacketRecords;
    // Fetched before Destino is closed, so a failing query leaves the destination's old records in
    // place.
    TDataPacket packet = FetchPacket();
    Destino.Close();
    if (detach && !Destino.ProviderName.empty()) {
      bool generic = false;
      for (std::string_view g : kGenericProviders)
        if (Destino.ProviderName == g) generic = true;
      if (!generic) Destino.ProviderName.clear();
    }
    Destino.SetData(std::move(packet));
    Close();
  };
  try {
    copy(true);
  } catch (const Exception&) {
    copy(false);
  }
}

void TUniClientDataSet::OpenSetDataTo(const std::string& Sql, std::span<const std::pair<std::string, Variant>> Parametros,
                                      TClientDataSet& Destino) {
  Close();
  SetCommandText(Sql);
  for (const auto& [nome, valor] : Parametros) Params.ParamByName(nome).SetValue(valor);
  try {
    OpenSetDataTo(Destino);
  } catch (...) {
    // The copy closes this dataset at its end only on success.
    Close();
    throw;
  }
}

}  // namespace vel
