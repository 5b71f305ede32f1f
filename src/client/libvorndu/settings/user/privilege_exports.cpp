#include <vorndu/privileges.h>

#include "foundation/exported_array.h"
#include "settings/user/privilege_manager.h"

void COMMONPRIVILEGE_SetUserPrivilege(const _tagUserPrivilege& privilege) {
    g_privileges.SetUserPrivilege(privilege);
}

void COMMONPRIVILEGE_SetUserPrivilege(int* ids, int count) {
    if (std::optional<IdSet> given = IdSetFromArray(ids, count))
        g_privileges.SetUserPrivilege(std::move(*given));
}

int COMMONPRIVILEGE_IsPrivilege(int id) {
    return g_privileges.IsPrivilege(id);
}

void COMMONPRIVILEGE_SetShieldPrivilege(int* ids, int count) {
    if (std::optional<IdSet> given = IdSetFromArray(ids, count))
        g_privileges.UpdateShieldPrivilege(std::move(*given));
}

void COMMONPRIVILEGE_GetUserPrivilege(int** ids, int& count) {
    HandOutArray(g_privileges.GetUserPrivilege(), ids, count);
}

void COMMONPRIVILEGE_GetShieldPrivilege(int** ids, int& count) {
    HandOutArray(g_privileges.GetShieldPrivilege(), ids, count);
}
