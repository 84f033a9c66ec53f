@1 back_street dusk | kano surprised left | ore smile right
[wait 0.5] [music 17 fade]
@2 | kano worried clasp
kano: そうなの。手も冷たくて。\n[俺]くん、就活で二十社受けたでしょ。\nコツ、教えてくれない？
@3 | ore shy scratch
頼られてしまった。十九社に落ちた経験が、\n初めて人の役に立とうとしている。
@4 | kano smile left | ore smirk point right flip
ore: ノックは三回。目は、相手のネクタイ。\n困ったら「御社の将来性です」。\nあと、刃物は出さないほうがいい。
@5 | kano laugh wave
kano: ありがとう、勉強になる。\n面接だもん、表から入りなおすね。
@6 | kano away | wide pan-left
[effect SE_WALK_W]
@7 | ore laugh wave | wide
[tap]
@8 | ore closed hip
いいことをしたあとは、気持ちがいい。\n夕焼けが、胸にしみる。\n……ところで俺は、何をしに来たんだっけ。
@9 | ore shock | close | shock
ore: 送り出しちゃった！\nコツまで持たせて！
@10 | kano wink peace distant | pan-left
kano: 髪型、変じゃないよねー？\nいってきまーす！
@11 gloom | ore wry peace
とっさに、ピースで太鼓判を押していた。\n二十一社目も、俺の負けだった。
@12 back_street dusk | ore away | wide
[music off fade] [fade]
-> 133
