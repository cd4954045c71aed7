// HTTP over TLS: answers made in memory, and refusals.
#include <boost/beast/ssl.hpp>

#include "platform/ui/server_http_reply.h"

namespace vel::server_detail {

template void HttpSession<TlsStream>::TooLarge();
template void HttpSession<TlsStream>::Refuse(Response);
template void HttpSession<TlsStream>::Drain(std::shared_ptr<std::array<char, 16384>>, uint64_t);
template void HttpSession<TlsStream>::Fail(beast::error_code);
template void HttpSession<TlsStream>::Reply(Response);

}  // namespace vel::server_detail
