/*
 * Guards a WsSession with a small state machine and turns its results into the caller's callbacks.
 * ConnectAsync makes the session and moves the state from None to Connecting, then to Open or
 * Closed; that state then admits or refuses receives, sends and the close. Refusals are posted to
 * the NetIo context, so a caller is not called back from inside its own call. Session callbacks
 * that change the state hold a shared pointer to the socket, which keeps it alive until they have
 * run.
 */
#include "engine/net/client_web_socket.h"

#include <algorithm>
#include <cstring>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include "engine/core/exception.h"
#include "engine/net/net_io.h"

namespace engine {
namespace {

// Failures found before anything is sent complete like the others: later, on the main thread.
void later(std::function<void()> work) { boost::asio::post(NetIo::current().context(), std::move(work)); }

}  // namespace

const char* ClientWebSocket::stateName(State state) {
  switch (state) {
    case State::None:
      return "None";
    case State::Connecting:
      return "Connecting";
    case State::Open:
      return "Open";
    case State::CloseSent:
      return "CloseSent";
    case State::CloseReceived:
      return "CloseReceived";
    case State::Closed:
      return "Closed";
    case State::Aborted:
      return "Aborted";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "None";
}

std::shared_ptr<ClientWebSocket> ClientWebSocket::create() {
  NetIo::current();  // the socket I/O exists before the first operation needs it
  return std::shared_ptr<ClientWebSocket>(new ClientWebSocket());
}

void ClientWebSocket::ConnectAsync(const std::string& uri, Done done) {
  auto fail = [&](std::string message) {
    // Reported like every other completion: later, on the main thread.
    later([done, message] { done(message); });
  };
  if (disposed_) return fail("Cannot access a disposed object.");
  if (state_ != State::None) return fail("The WebSocket has already been started.");
  WsAddress address;
  try {
    address = parseWsUri(uri);
  } catch (const engine::Exception& e) {
    // The state is still None and no session exists, so the same socket may try again with another
    // URI.
    return fail(e.message());
  }
  session_ = WsSession::create(NetIo::current(), std::move(address), {});
  state_ = State::Connecting;
  auto self = shared_from_this();
  session_->connect([self, done](std::optional<WsFailure> failure) {
    // Dispose has already settled the state, so a connect that ends afterwards must not reopen it.
    if (self->disposed_) return done(std::string("Cannot access a disposed object."));
    if (failure) {
      self->state_ = State::Closed;
      return done(failure->message);
    }
    self->state_ = State::Open;
    done(std::nullopt);
  });
}

void ClientWebSocket::ReceiveAsync(std::shared_ptr<std::vector<std::uint8_t>> buffer, ReceiveDone done) {
  auto self = shared_from_this();
  // CloseSent is admitted because the peer may still send data until it answers our close.
  if (!session_ || disposed_ || (state_ != State::Open && state_ != State::CloseSent)) {
    std::string why = disposed_ ? "Cannot access a disposed object."
                                : std::string("The WebSocket is not connected: ") + stateName(state_);
    later([done, why] { done(why, {}); });
    return;
  }
  session_->read(buffer->size(), [self, buffer, done](std::optional<WsFailure> failure, std::vector<std::uint8_t> data,
                                                      WsSession::Kind kind, bool end) {
    if (failure) {
      // The peer's close, or the end of our own closing handshake while the receive waited.
      if (self->session_ && (self->session_->peerClose() || self->closeRequested_)) {
        if (self->state_ == State::Open) self->state_ = State::CloseReceived;
        Received received;
        received.close = true;
        return done(std::nullopt, received);
      }
      // A connection lost while Open is Aborted; a state already set by Dispose is kept.
      if (self->state_ == State::Open) self->state_ = State::Aborted;
      return done(failure->message, {});
    }
    // The read was limited to the buffer's size when it began, but the caller shares the buffer
    // and may have shrunk it since. An empty part skips memcpy, whose pointers could then be null.
    std::size_t count = std::min(data.size(), buffer->size());
    if (count) std::memcpy(buffer->data(), data.data(), count);
    Received received;
    received.count = count;
    received.text = kind == WsSession::Kind::Text;
    received.endOfMessage = end;
    done(std::nullopt, received);
  });
}

void ClientWebSocket::SendAsync(std::vector<std::uint8_t> data, bool text, Done done) {
  // A disposed socket is refused here too: Dispose leaves the state Closed, or None when there was
  // never a session.
  if (!session_ || state_ != State::Open) {
    std::string why = std::string("The WebSocket is not connected: ") + stateName(state_);
    later([done, why] { done(why); });
    return;
  }
  session_->send(std::move(data), text ? WsSession::Kind::Text : WsSession::Kind::Binary,
                 [done](std::optional<WsFailure> failure) {
                   done(failure ? std::optional<std::string>(failure->message) : std::nullopt);
                 });
}

void ClientWebSocket::CloseAsync(int code, const std::string& description, Done done) {
  if (!session_ || disposed_ || (state_ != State::Open && state_ != State::CloseReceived)) {
    std::string why = disposed_ ? "Cannot access a disposed object."
                                : std::string("The WebSocket is not connected: ") + stateName(state_);
    later([done, why] { done(why); });
    return;
  }
  // Codes 1000 to 4999 pass; 999 or 5000 is refused before the state changes, so the socket stays
  // usable. The range also makes the later cast to 16 bits lossless.
  if (code < 1000 || code > 4999) {
    std::string why = "The close status code '" + std::to_string(code) +
                      "' is reserved for system use only and cannot be specified when calling this method.";
    later([done, why] { done(why); });
    return;
  }
  // After the peer's close the state stays CloseReceived until the handshake ends.
  if (state_ == State::Open) state_ = State::CloseSent;
  closeRequested_ = true;
  auto self = shared_from_this();
  session_->close(std::uint16_t(code), description, [self, done](std::optional<WsFailure> failure) {
    if (!self->disposed_) self->state_ = failure ? State::Aborted : State::Closed;
    done(failure ? std::optional<std::string>(failure->message) : std::nullopt);
  });
}

void ClientWebSocket::Dispose() {
  if (disposed_) return;
  // Set before the abort, so that connect and close callbacks ended by it see the flag and leave
  // the state alone.
  disposed_ = true;
  if (session_) session_->abort();
  // A socket that never connected keeps None; Aborted also becomes Closed.
  if (state_ != State::Closed && state_ != State::None) state_ = State::Closed;
}

}  // namespace engine
