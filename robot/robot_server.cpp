#include "robot/robot_server.h"

#include <exception>
#include <iostream>

#include "robot/listening_socket.h"
#include "robot/public_routes.h"
#include "robot/upload_form.h"
#include "text/errors.h"

namespace robot {
namespace {

using messages::Id;
using messages::Message;

// httplib answers some requests by itself (an unknown path, a request over the most bytes),
// and a handler may fail: each gets a page of ours in its reader's language.
void AnswerErrorsWithPages(httplib::Server& server, RobotSite& site) {
  const httplib::Server::HandlerWithResponse page_for_error =
      [&site](const httplib::Request& request, httplib::Response& response) {
        // Our own refusals carry their page already.
        if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        const PageFrame frame = FrameOf(request, site, "/");
        const RobotWords& words = frame.words;
        std::string page;
        if (response.status == 404) {
          page = NoticePage(frame, words.not_found_heading, {words.not_found});
        } else if (response.status == 413) {
          page = NoticePage(frame, words.refused_heading,
                            {words.request_too_large, words.nothing_kept});
        } else {
          page = NoticePage(frame, words.error_heading, {});
        }
        SendPage(request, response, response.status, std::move(page));
        return httplib::Server::HandlerResponse::Handled;
      };
  server.set_error_handler(page_for_error);
  server.set_exception_handler(
      [](const httplib::Request&, httplib::Response& response, std::exception_ptr failure) {
        try {
          std::rethrow_exception(failure);
        } catch (const std::exception& error) {
          std::cerr << "qsotally-robot: " << error.what() << std::endl;
        } catch (...) {
          std::cerr << "qsotally-robot: unknown failure" << std::endl;
        }
        response.status = 500;
        response.body.clear();
      });
}

// The port bound: the one asked for, or any free one for port 0.
ListenAddress Bind(httplib::Server& server, const ListenAddress& address) {
  if (address.port == 0) {
    const int port = server.bind_to_any_port(address.host);
    if (port > 0) return ListenAddress{address.host, static_cast<std::uint16_t>(port)};
  } else if (server.bind_to_port(address.host, address.port)) {
    return address;
  }
  throw text::Error(Message::Of<Id::kCannotListen>(UrlOf(address)));
}

}  // namespace

void ServeRobot(const RobotArguments& arguments, std::span<const RouteAdder> more_routes) {
  SubmissionStore store(arguments.data);
  RobotSite site{arguments, store, UploadLimiter(arguments.uploads_per_minute)};
  httplib::Server server;
  ListenAlone(server);
  server.set_payload_max_length(kMostRequestBytes);
  // A browser sends a request's head and body in separate writes; with Nagle's rule on, each
  // answer would wait out the client's delayed acknowledgement (40 ms on Linux) first.
  server.set_tcp_nodelay(true);
  AnswerErrorsWithPages(server, site);
  AddPublicRoutes(server, site);
  for (const RouteAdder& add : more_routes) add(server, site);

  const ListenAddress bound = Bind(server, arguments.listen);
  // Scripts and tests start the robot on port 0 and read where it went from this line.
  std::cout << Message::Of<Id::kListeningOn>(UrlOf(bound)).In(arguments.language) << std::endl;
  if (!server.listen_after_bind()) {
    throw text::Error(Message::Of<Id::kCannotListen>(UrlOf(bound)));
  }
}

}  // namespace robot
