/*
 * Serves a packed store over HTTP on the loopback interface until the server stops. The caller
 * learns the address from the one line on standard output.
 */
#include <httplib.h>

#include <CLI/CLI.hpp>

#include "base/error.h"
#include "service/sample_service.h"

int main(int argc, char** argv) {
  constexpr const char* kLoopback = "127.0.0.1";
  try {
    std::string store;
    CLI::App parser("The sample's servers, on a free loopback port. Prints its start configuration's address.",
                    "parlour_service");
    parser.add_option("store", store, "The packed update store")->required();
    // On a parse error or a request for help this macro returns from main with CLI11's own exit
    // code.
    CLI11_PARSE(parser, argc, argv);

    httplib::Server server;
    server.set_tcp_nodelay(true).set_keep_alive_max_count(1'000'000);
    parlour::AddSampleRoutes(server, store);
    const int port = server.bind_to_any_port(kLoopback);
    if (port < 0) throw parlour::Error("cannot bind a loopback port");
    fmt::print("http://{}:{}/conf.txt\n", kLoopback, port);
    // The next call blocks, and output to a pipe is buffered, so without the flush a waiting
    // parent process would not see the address.
    std::fflush(stdout);
    return server.listen_after_bind() ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "parlour_service: %s\n", error.what());
    return 1;
  }
}
