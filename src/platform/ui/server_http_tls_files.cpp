// HTTP over TLS: the files it sends, and answers without a body.
#include <boost/beast/ssl.hpp>

#include "platform/ui/server_http_files.h"

namespace vel::server_detail {

template void HttpSession<TlsStream>::ReplyEmpty(http::response<http::empty_body>, bool);
template void HttpSession<TlsStream>::ReplyStatic(const Request&, const fs::path&, bool);
template void HttpSession<TlsStream>::ReplyFile(const Request&, const fs::path&, const std::string&, bool,
                                                const std::function<void(http::fields&)>&);

}  // namespace vel::server_detail
