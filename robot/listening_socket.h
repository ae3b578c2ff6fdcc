#pragma once

#include <httplib.h>

namespace robot {

// Makes the server's listening socket the only one on its port. httplib lets any number of
// servers share a port, among which the system spreads the connections: a second robot started
// by mistake on another data folder would silently take some of the uploads. A robot started
// again at once still gets its port back from the connections the last one left closing.
void ListenAlone(httplib::Server& server);

}  // namespace robot
