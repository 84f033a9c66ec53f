# He finds her on a guardrail, and hears his own old phrase.

@1 bar_front night
[loading]
[wait 0.5] [music off]
@4 street night | ore worried run party handmade | wide
[music 3 fade] [fade]
@5 street night | gal sad distant right party
[tap]
@6 street night | ore sigh left party | gal fluster right party
ore: いた。……助かった。\n二百歩で見つかるところに、いてくれて。
gal: は？　主役が何してんの。\nウチは、ちょっと風に当たってるだけ。\nおろしたての靴で走んなし。
@7 street night | ore serious party | close
ore: お礼を言ってなかった。ありがとう。\nあの一週間、君がいたから立ってられた。\n……それで、君は、だいじょうぶ？
@8 street night | gal smile party | close
gal: なにそれ。……んー、そだね。\nいろいろあったけど、\nまあ、いいかって感じ。ほら、戻んな。
@9 street night | ore worried left party | gal grin wave right party
ore: ……うん。じゃあ、また。\nまた、だからな。
@10 street night | gal sad crossed party | wide
背中を押されて、店へ戻る。ふり返ると、\n[ギャル]は、ポケットのないドレスで、\n両手をわきの下にしまいこんでいた。
@11 street night | dim | ore serious party | close | think
まあ、いいか。\nその言葉なら、俺は専門家だ。\nよかったときに使ったことは、一度もない。
[wait 0.5] [hide-bar]
@12 sky night
[music off fade] [fade]
-> 1202
