#!/bin/bash
# The folders stack platform, pieces, shell, kit, games, adultos, app: an include may point
# only at its own folder or one below it, a game never at another game, and a game reaches the
# shell only through the kit.
cd "$(dirname "$0")/../.." || exit 2
ordem=(platform pieces shell kit games adultos app)
nivel() {
    local i
    for i in "${!ordem[@]}"; do [[ ${ordem[$i]} == "$1" ]] && { echo "$i"; return; }; done
    echo -1
}
falhas=0
while IFS=: read -r ficheiro _ linha; do
    alvo=$(sed -n 's/^#include "\([^"]*\)".*/\1/p' <<<"$linha")
    de=${ficheiro%%/*}
    if [[ $de == games ]]; then
        jogo=$(cut -d/ -f2 <<<"$ficheiro")
        raiz=${alvo%%/*}
        case $raiz in
            platform|pieces|kit) continue ;;
            "$jogo") continue ;;
            *) echo "$ficheiro reaches $alvo"; falhas=1; continue ;;
        esac
    fi
    para=${alvo%%/*}
    [[ $(nivel "$para") == -1 ]] && para=games
    if (( $(nivel "$para") > $(nivel "$de") )); then
        echo "$ficheiro reaches up to $alvo"
        falhas=1
    fi
done < <(grep -rn '^#include "' platform pieces shell kit games adultos app --include=*.h --include=*.cpp)
exit $falhas
