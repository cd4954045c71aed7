// The side of a connection that only the queries and providers of the data layer
// use: its attachment, the running transaction and the cursor count that keeps a
// pooled attachment taken. Domain code never includes this header.
#pragma once

#include <memory>

#include "platform/db/connection.h"

namespace vel {

class ConnectionAccess {
 public:
  static fb::Attachment& Attachment(TSQLConnection& c) { return c.Attachment(); }
  static std::shared_ptr<fb::Transaction> CurrentTransaction(const TSQLConnection& c) { return c.CurrentTransaction(); }
  static fb::Transaction* ReadTransaction(TSQLConnection& c) { return c.ReadTransaction(); }
  static void Acquire(TSQLConnection& c) { c.Acquire(); }
  static void Release(TSQLConnection& c) { c.Release(); }
};

}  // namespace vel
