// A clang plugin that tools/tidy.sh loads into clang-tidy: it limits the AST matchers of the checks
// to the declarations outside system headers. A file of this program includes some 150,000 lines of
// Qt and the C++ library, and clang-tidy 14 would match every check against all of them in every
// file, only to drop what it finds there; the checks see the same code of ours either way.
// (clangd limits its checks in the same way.) The static analyzer keeps its own scope.

#include <clang/AST/ASTConsumer.h>
#include <clang/AST/ASTContext.h>
#include <clang/AST/DeclBase.h>
#include <clang/Basic/SourceManager.h>
#include <clang/Frontend/CompilerInstance.h>
#include <clang/Frontend/FrontendPluginRegistry.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class OwnCodeOnly : public clang::ASTConsumer {
public:
    // Runs before clang-tidy's own consumer, which matches over the traversal scope set here.
    void HandleTranslationUnit(clang::ASTContext& context) override {
        const clang::SourceManager& sources = context.getSourceManager();
        std::vector<clang::Decl*> scope;
        for (clang::Decl* decl : context.getTranslationUnitDecl()->decls()) {
            const clang::SourceLocation where = sources.getExpansionLoc(decl->getLocation());
            if (where.isValid() && !sources.isInSystemHeader(where))
                scope.push_back(decl);
        }
        context.setTraversalScope(scope);
    }
};

class OwnCodeOnlyAction : public clang::PluginASTAction {
protected:
    std::unique_ptr<clang::ASTConsumer> CreateASTConsumer(clang::CompilerInstance& /*compiler*/,
                                                          llvm::StringRef /*file*/) override {
        return std::make_unique<OwnCodeOnly>();
    }
    bool ParseArgs(const clang::CompilerInstance& /*compiler*/,
                   const std::vector<std::string>& /*arguments*/) override {
        return true;
    }
    ActionType getActionType() override { return AddBeforeMainAction; }
};

const clang::FrontendPluginRegistry::Add<OwnCodeOnlyAction>
    registration("zeltrop-own-code-only",
                 "match clang-tidy's checks against code outside system headers only");

} // namespace
