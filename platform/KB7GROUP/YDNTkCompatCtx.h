#ifndef YDNTkCompatCtx_H
#define YDNTkCompatCtx_H

#include <utility>

#include "VGTError.h"
#include "VGTXHContextCxx.h"

// The modeler's try context.
//
//   bool ran = YDNTkCompatCtx::Run(
//       [&] { ... modeler calls ... },
//       [&](VGTXHContextCxx& caught) { VGTUnicodeString m = caught.GetMessage(); caught.Flush(); });
//
// A VGTError raised inside the body is caught and handed to the handler
// through the catch context; the function then returns false and the caller
// goes on with what it had. An error raised while the caught one is handled
// (or one the handler throws again) passes on to the caller, and the caught
// error is still released. Errors of other kinds are not the modeler's and
// pass through untouched.
class YDNTkCompatCtx
{
public:
  template <class Body, class Handler>
  static bool Run(Body&& body, Handler&& handler)
  {
    VGTError* caught = nullptr;
    try
    {
      std::forward<Body>(body)();
    }
    catch (VGTError* error)
    {
      caught = error;
    }
    if (!caught)
      return true;
    VGTXHContextCxx context(caught);
    std::forward<Handler>(handler)(context);
    return false;
  }

  // The common form: a caught error's message is read and the error dropped.
  template <class Body>
  static bool Run(Body&& body)
  {
    return Run(std::forward<Body>(body), [](VGTXHContextCxx& caught) {
      VGTUnicodeString message = caught.GetMessage();
      (void)message;
      caught.Flush();
    });
  }
};

#endif
