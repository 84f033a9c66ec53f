@1 street night | kano surprised | close
[wait 0.5] [music 4]
@3 | kano wry wave
kano: え？　平気だよ、これくらい。\n朝も見せたでしょ。
@4 | plasters four
ore: 朝は三枚だった。いまは四枚ある。\n小指のが、新しい。
@5 | kano surprised cover | close
彼女は、道のまんなかで立ち止まった。\n飼い犬に九九を言われたような顔だった。
@6 | kano shy clasp | close
kano: ……数えたの？　[俺]くんが？\nどうしよう。数えられるのって、\nこんなに恥ずかしいんだ。
@8 | kano shy left | ore smile right
ore: ちょっと、そのまま止まっててくれ。\n場所、かわるから。
@9 | ore shy walk x=-105 | kano surprised x=105 | medium
俺は彼女のうしろを回って、反対側に立った。\nこっちの手のほうが、まだ傷が浅い。\nそっと握ると、氷みたいに冷たかった。
@10 | ore smile walk x=-110 | kano tender walk x=110
kano: ……ほんとはね、ちょっと痛かったの。\nいま、痛くなくなった。 [effect SE_WALK_M]
@11 | ore shy x=-120 | kano laugh x=120 | close
ore: 少し、遠回りしていくか。\n治療の一環として。
[gauge kano]
@12 | ore away distant x=-45 | kano away distant x=45
[fade]
-> 8
