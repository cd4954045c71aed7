// Reading and writing the document-flow service's JSON (inside src/messaging only:
// screens include u_kavrendo.h, which carries no JSON).
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "messaging/u_kavrendo_request.h"

namespace vel::kavrendo {

// Members in the order they are written.
using ojson = nlohmann::ordered_json;
using json = nlohmann::json;

// "Resposta inesperada do serviço de documentos: " + detail.
[[noreturn]] void RespostaInesperada(const std::string& detalhe);

// The last answer as JSON; an answer that is not JSON is unexpected.
json Resposta(const IKavrendoRequestContract& r);
json Resposta(const std::string& texto);
// Members of an object: a missing one (or a value of another kind) is unexpected.
const json& Membro(const json& obj, const char* nome);
int64_t Inteiro(const json& obj, const char* nome);  // a number, or a text of digits
std::string Texto(const json& obj, const char* nome);
// The list under "data": null when the answer has none.
const json* Dados(const json& resposta);

// A request to `recurso` under the session's service address.
std::shared_ptr<IKavrendoRequestContract> Pedido(const std::string& recurso);

}  // namespace vel::kavrendo
