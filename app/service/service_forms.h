// The service module's windows in the form catalogue.
#pragma once

namespace veskar {

void DefineServiceForms();

}  // namespace veskar
