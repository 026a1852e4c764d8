#pragma once

// The screens of the sales documents (the quote's lines editor comes here).
