#pragma once

#include <string>
#include <vector>

#include "frame/enums.h"

namespace tessaly::content {

/// One banner of the library's carousel, and where a tap on it leads.
class Banner {
 public:
  /// As the server numbers them. It may send a number that has no name here.
  using LinkType = BannerLinkType;

  /// The picture for the player's language, or else the common one.
  const std::string& languageImageAddress() const {
    return _languageImageAddress.empty() ? imageAddress : _languageImageAddress;
  }
  void SetLanguageImageAddress(std::string address) { _languageImageAddress = std::move(address); }

  int index = 0;  ///< Its place in the carousel, from 1; the carousel's list sets it.
  std::string id;
  std::string uri;  ///< A web address or a theme's id, by link type.
  std::string imageAddress;
  LinkType linkType{};

 private:
  std::string _languageImageAddress;
};

/// One tab of the library.
class Category {
 public:
  /// The name in the player's language, or else the common one.
  const std::string& language_name() const { return _languageName.empty() ? name : _languageName; }
  void SetLanguageName(std::string languageName) { _languageName = std::move(languageName); }

  std::string id;    ///< The number that the server knows it by.
  std::string uuid;  ///< The key of its picture list.
  std::string name;

 private:
  std::string _languageName;
};

/// A themed collection of pictures. The server sends none at present.
struct Theme {};

/// What the library is built from, fetched once at start-up.
struct LaunchData {
  std::vector<Banner> banners;
  std::vector<Category> categorys;
  std::vector<Theme> themes;
};

}  // namespace tessaly::content
