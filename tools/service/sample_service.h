#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace parlour {

/// Gives the server the three things that the sample talks to:
///   /conf.txt   the start configuration, which points at the other two;
///   /store/     the update store, served from `storeFolder`;
///   /api        a game API that answers a few request codes with made-up data.
void AddSampleRoutes(httplib::Server& server, const std::string& storeFolder);

}  // namespace parlour
