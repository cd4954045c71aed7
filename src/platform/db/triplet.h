// The query/provider/client-dataset triplet of the data modules, wired in one call.
#pragma once

#include "platform/db/clientdataset.h"
#include "platform/db/connection.h"
#include "platform/db/provider.h"
#include "platform/db/query.h"

namespace vel {

// Wires a triplet, the one way every module and test does it: the query reads
// through the connection, the provider reads the query with the given options, and
// the client dataset (when given) is fed by the provider, found by its name in
// their common owner.
void LinkTriplet(TSQLQuery& query, TDataSetProvider& provider, TClientDataSet* client, TSQLConnection& connection,
                 TProviderOptions options, TUpdateMode mode = upWhereKeyOnly);

}  // namespace vel
