@1 restaurant day | kano date neutral left | ore serious right | dinner_table lunch
[wait 0.5] [music off]
@2 | dim | item_memo
ore: 二月に、もらったろ。\nあの……あの、く……。 [music 9]
@3 | ore evasive | close pan-right
ore: く……クッキー。\nいっしょに入ってたやつ。\nあれ、おいしかったなあって。
@4 | kano date sad | close pan-left
kano: …………。\nうん。焦げてたけどね。\nそれで、おしまい？　……そっか。
@5 | kano date tender chin | dinner_table lunch
kano: わたしね、記念日より、\nきょうみたいな、なんでもない日が好き。\nなくさないように、番号をつけてるの。
@6 | napkin
ore: いまナプキンに書いた、それ？\n969と……99。\nなんで、ふたつあるんだ。
@7 | kano date wry clasp | close pan-left
kano: 大きいほうは、ないしょ。\n小さいほうは……もっと、ないしょ。
@8 | kano date tender | face
[tap]
@9 | omurice eaten
俺の原稿は、一行目の途中で\nクッキーになってしまった。\n彼女は、たっぷり五秒、待ってくれたのに。
@10 | ore serious | close pan-right
もう一度だ。皿が空になったら言おう。\n俺は残りの三口を、九口に分けて食べはじめた。
@12 | kano date surprised phone | dinner_table lunch
[tap]
@13 | kano date evasive clasp | close pan-left
kano: あっ、十二時四十分……。\nごめん、ちょっと手を洗ってくるね。\nすぐだから、座ってて。 [music 11 fade]
@15 | kano date evasive clasp tote distant
時間を見てから洗う手が、あるらしい。\n彼女は、かばんを丸ごと抱えて出ていった。
@16 | ore wry wave | dinner_table lunch
ore: ごゆっくり。\n……お手洗い、逆だけどな。
-> 409
