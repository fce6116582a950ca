#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace parlour {

/// Gives the server the things that the sample talks to:
///   /conf.txt   the start configuration, which points at the next two;
///   /store/     the update store, served from `storeFolder`;
///   /api        a game API that answers a few request codes with made-up data;
///   /voices/    an object store that checks signatures, whose account the API hands out.
void AddSampleRoutes(httplib::Server& server, const std::string& storeFolder);

}  // namespace parlour
