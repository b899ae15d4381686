#pragma once

#include <string>

#include "sample/catalogue.h"
#include "sample/sample_server.h"
#include "sample/server_folder.h"

namespace tessaly::sample {

/// Which answer each of the sample server's paths gives. Any thread.
class Routes {
 public:
  Routes(const ServerFolder& folder, std::string address, SampleServer::Today today)
      : _folder(folder), _catalogue(std::move(address)), _today(std::move(today)) {}

  /// 404 for a path that is not served, and 500 if the answer cannot be made.
  Answer Respond(const Request& request) const;

 private:
  Answer Get(const Request& request) const;
  Answer GetFile(const std::string& path) const;

  const ServerFolder& _folder;
  Catalogue _catalogue;
  SampleServer::Today _today;
};

}  // namespace tessaly::sample
