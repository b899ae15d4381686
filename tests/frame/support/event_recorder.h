#pragma once

#include <string>
#include <vector>

#include "frame/events/events.h"

namespace tessaly::test {

/// Keeps a copy of every event that is fired once it listens.
class EventRecorder final : public Owner, public IGlobalEventListener {
 public:
  /// Oldest first.
  template <EventRecord Record>
  std::vector<Record> All() const {
    std::vector<Record> records;
    for (const EventEntity& event : _events) {
      if (event.enumType == Record::enumType) records.push_back(event.As<Record>());
    }
    return records;
  }

  template <EventRecord Record>
  int Count() const {
    return static_cast<int>(All<Record>().size());
  }

  /// Throws, and so ends the test, if there was none.
  template <EventRecord Record>
  Record Last() const {
    const std::vector<Record> records = All<Record>();
    if (records.empty())
      throw std::logic_error(std::string(NameOf(Record::enumType)) + " was not fired");
    return records.back();
  }

  /// The names of the events' types, oldest first.
  std::vector<std::string> names() const {
    std::vector<std::string> names;
    for (const EventEntity& event : _events) names.emplace_back(NameOf(event.enumType));
    return names;
  }

  void Clear() { _events.clear(); }

 private:
  EventHandlerBindings GetHandlerBindings() override {
    return {Bind<EventTypes::Any>([this](const EventEntity& event) { _events.push_back(event); })};
  }

  std::vector<EventEntity> _events;
};

}  // namespace tessaly::test
