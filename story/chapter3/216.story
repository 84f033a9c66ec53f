!cleared-road

@1 kano_room night drawn | kano shock home | door_chain
[wait 0.5] [music off fade]
@2 | kano fluster home x=100 | medium pan-left | door_chain
かり、かり。……ちりん。\n辞書は、とうとう鈴まで鳴らした。
@3 | kano sigh home | close | door_chain
kano: ……もう。\nおとなしくしててって言ったのに。\nあと五分だけって。
@4 doorway night | ore sad | close
ore: いるんだな。そこに。
@5 kano_room night drawn | kano sad home | door_chain
kano: うん。いる。\n……怒らないって、約束してくれる？\n大家さんにも、言わない？
@6 doorway night | ore doubt
ore: 俺の次に気にするの、大家さんなんだ。
@7 | ore closed | close | think
ドアがいったん閉まり、\nチェーンのはずれる音がした。\nこんなに聞きたくない音も、めずらしい。
@8 doorway night open | kano worried clasp home
kano: どうぞ。……靴下は、脱いでね。\nあと、大きい声は出さないで。\nあの子、気が小さいから。
@9 | ore shock | close tilt
ore: あの子。……年下、なのか。
@10 genkan night hers | ore serious | close
濡れた靴下をしぼって、はだしになる。\n決闘におもむく格好ではないが、行くしかない。
@11 | ore serious | face
[fade]
-> 217
