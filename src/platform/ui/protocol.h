// The event channel's messages.
//
// Browser -> server, one JSON object per WebSocket text message:
//   {"t":"ev","seq":7,"c":12,"e":"change","a":{"v":"texto"}}
// seq numbers the client's events (the answer carries it back as "ack"), c is the
// control's id as the server sent it, e the event name, a its arguments.
// Server -> browser: {"t":"u","ack":7,"ops":[...]} (updates), {"t":"refused",...},
// {"t":"busy",...}, {"t":"error",...}; ops are described in render.h.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/json_fwd.h"

namespace vel {

struct EventMessage {
  uint64_t seq = 0;
  uint32_t control = 0;
  std::string event;
  Json args = Json::object();
};

// Limits of one event message; larger ones are refused without being parsed.
constexpr size_t kMaxEventMessage = 256 * 1024;
constexpr size_t kMaxEventName = 32;

// Parses and checks one message. On failure returns nothing and sets error to a
// short Portuguese text for the answer. Never throws.
std::optional<EventMessage> ParseEvent(std::string_view text, std::string& error);
// The same through the JSON library's tree of the whole message: what
// ParseEvent gives for every text (it reads the usual ones without the tree).
std::optional<EventMessage> ParseEventTree(std::string_view text, std::string& error);
// The seq of a message ParseEvent refused, so that its refusal answers that event
// (the browser waits for the answer of each seq); 0 when it has none to read.
uint64_t RefusedSeq(std::string_view text);

// Reading arguments: the value of key when it has the type asked, else the default.
std::string ArgString(const Json& args, const char* key, std::string_view def = {});
int64_t ArgInt(const Json& args, const char* key, int64_t def = 0);
bool ArgBool(const Json& args, const char* key, bool def = false);

}  // namespace vel
